# Read by ctest when it starts (see GroupesEssais.cmake). The window tests
# run one process per suite, side by side; these run apart.
#
# Real key presses go to the window that has the display's keyboard, and the
# tests that read the screen's pixels back from the X server could find a
# window of another test over what they read: these run alone.
set(QUELMOR_SERIE
    PartieAuClavier.UnePartieEntiereConstruiteTireeEtRepondueAuClavier
    FenetreTest.LeBoutonRadioChoisiMontreSonPoint
    EcranPartie.ChaqueTirEnAttenteEstEncadreSurLEcranDansLesTroisTailles
    EcranPartie.LaPositionFinaleEstSousLaBoiteDeFinPuisLesGrillesVidesSansCadre
    EcranPartie.UnMensongeFinitParUneSeuleBoiteQuiTientDansLaFenetreEtSaCaseEstMarquee
    EcranPartie.LaProgressionDUneSerieSEffaceQuandUneAutrePartieCommence
    EcranPartie.AucuneLigneDEtatNEstCoupeeALaPremiereTailleDeLaFenetre
    FlotteToutePrete.ChaqueCommandeLaisseLaFlotteCompleteCommeLesClics
    FlotteToutePrete.DeuxTouchesPourLaPartieSuivanteAvecLaMemeFlotte
    FlotteToutePrete.AuHasardToujoursLegaleSousLesTroisFormesEtLesTroisTailles
    FicheApprentissage.ChaqueCaseMontreSaValeurEtUnClicSeVoitAussitot
    FicheApprentissage.LesPhrasesEtLesAxesSuiventLeJoueurEtLaLangue
    ChoixJoueur.LeDebutTapeNOffreQueLesJoueursQuiCommencentAinsi
    ChoixJoueur.ParmiCentMilleLeDebutDuNomTrouveLeJoueurEtLeChoisit
    ChoixJoueur.CreerEtSupprimerAuClavierGardentLaBoiteEtLaListeEnAccord
    ChoixJoueur.UnGrosProfilDitQuIlEstLuPendantQuIlLEst
    DemarrageGrosProfil.UneBoiteDitQueLeProfilEstLuAvantQueLaFenetreNApparaisse
    SuiviPartie.LaLigneDEtatSuitUnePartieEntiere
    SuiviPartie.LeDernierTirEstMarqueSurLesGrillesOuIlTombe
    SuiviPartie.LaFlotteNonTrouveeEstMontreeJusquAuLancementSuivant
    SuiviPartie.LaBoiteDeFinDitQuiGagneEtPourquoiSousUnTitre
    SuiviVue.LesCasesToucheesDeLaFlotteDuJoueurSontEnCouleur
    SuiviPartie.LaBoiteDUnePartieMachineEstAssezLargePourSonTitre
    EcranSerie.LaFenetreDitQuUneSerieTourneDeSaPremiereASaDernierePartie
    EcranSerie.EchapDansLaFicheArreteLaSerieEtLaFenetreLeDit
    EcranSerie.UnePartieSeuleEntreOrdinateursSeMontreEnCoursElleAussi
    EcranTextes.AucuneLigneDEtatNeDepasseSonChampDansLesTroisLangues
    EcranTextes.ChaqueGrilleEstNommeeSousSonPlateau
    EcranTextes.EchapFermeLAideQuelQueSoitSonVolet
    GestesConstruction.DixGlissementsPosentUneFlotteSousChaqueForme
    GestesConstruction.UnGlissementRefuseEstRougeNePoseRienEtNOuvreAucuneBoite
    GestesConstruction.UnBateauSeDeplaceEtTourneAuBoutonDroitEtAR
    GestesConstruction.MajEtFlechesTracentEntreePoseEchapAbandonne
    GestesConstruction.CtrlZEtCtrlMajZDefontEtRefontJusquALaGrilleVide
    GestesConstruction.CtrlHCompleteUneFlotteEntameeAutourDeSesBateaux
    GestesConstruction.EntreeNeDonneAucuneReponseLesTouchesDesBoutonsOui
    GestesConstruction.LesLignesDUnGesteTiennentALaPremiereTailleDeLaFenetre
    PageHistorique.LesCourbesSeDessinentEtLaPhraseEtLaListeSuiventLaBase
    PageHistorique.SansBaseOuAvecUneBaseCasseeLaPageEstVideAvecUnMotSansBoite
    FichePlace.UnDoubleClicSurUneCaseAjouteDeux
    FichePlace.TaperUnNomNeFaitRienDireAGtk
)
# The re-entrance runs and the window's series take most of the time: each
# in a process of its own, started first rather than keeping the whole run
# waiting at its end.
set(QUELMOR_LONGS
    Reentree.UneSerieDeCentPartiesSupporteToutesLesCommandes
    Reentree.UneSerieChargeDesProfilsDeToutesSortes
    Reentree.LePlacementDeLaMachineSupporteToutesLesCommandes
    Reentree.ArretsEtFermeturesPendantLaSerie
    SerieFenetre.LesMemesCoupsQueSansFenetreComptesPartieParPartie)
# The help's commands are checked on the help as a fresh program first makes it.
set(QUELMOR_NEUFS
    FenetreTest.LesCommandesDeLAideParlentLaLangueDuJeu
    FenetreTest.LAideMontreSesImagesDesLePremierDemarrage
    SortieErreurGtk.LeDemarrageEtLAideAvecSesOngletsNeFontRienDireAGtk)
set(QUELMOR_SEULS ${QUELMOR_SERIE} ${QUELMOR_LONGS} ${QUELMOR_NEUFS})
include(${CMAKE_CURRENT_LIST_DIR}/GroupesEssais.cmake)
if(NOT QUELMOR_LISTE_LUE)
  return()  # the program is not built, or its tests could not be listed
endif()

set_tests_properties(Reentree.UneSerieDeCentPartiesSupporteToutesLesCommandes PROPERTIES COST 150)
set_tests_properties(Reentree.UneSerieChargeDesProfilsDeToutesSortes PROPERTIES COST 50)
set_tests_properties(SerieFenetre.LesMemesCoupsQueSansFenetreComptesPartieParPartie PROPERTIES COST 40)
set_tests_properties(Reentree.LePlacementDeLaMachineSupporteToutesLesCommandes PROPERTIES COST 15)
set_tests_properties(Reentree.ArretsEtFermeturesPendantLaSerie PROPERTIES COST 10)
# Given a display of their own (test.sh starts one), they run there one at a
# time, beside the other tests; otherwise alone.
if(DEFINED ENV{QUELMOR_ECRAN_A_PART})
  # Started early, their one-at-a-time chain runs along the whole pass
  # rather than at its end.
  set_tests_properties(${QUELMOR_SERIE} PROPERTIES RESOURCE_LOCK ecran_a_part COST 30
                       ENVIRONMENT "${QUELMOR_ENVIRONNEMENT};DISPLAY=$ENV{QUELMOR_ECRAN_A_PART}")
else()
  set_tests_properties(${QUELMOR_SERIE} PROPERTIES RUN_SERIAL TRUE)
endif()

# A start held up by the box that announces a large profile, or a help window
# that never shows, fails here rather than waiting for ctest's default.
set_tests_properties(DemarrageGrosProfil.UneBoiteDitQueLeProfilEstLuAvantQueLaFenetreNApparaisse
                     SortieErreurGtk.LeDemarrageEtLAideAvecSesOngletsNeFontRienDireAGtk
                     PROPERTIES TIMEOUT 60)
