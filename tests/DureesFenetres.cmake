# Read by ctest after the window tests are listed. The window tests run side
# by side; the four re-entrance runs take most of the time, so they start
# first rather than keep the whole run waiting at its end.
set_tests_properties(Reentree.UneSerieDeCentPartiesSupporteToutesLesCommandes PROPERTIES COST 150)
set_tests_properties(Reentree.UneSerieChargeDesProfilsDeToutesSortes PROPERTIES COST 50)
set_tests_properties(Reentree.LePlacementDeLaMachineSupporteToutesLesCommandes PROPERTIES COST 15)
set_tests_properties(Reentree.ArretsEtFermeturesPendantLaSerie PROPERTIES COST 10)
set_tests_properties(SerieFenetre.LesMemesCoupsQueSansFenetreComptesPartieParPartie PROPERTIES COST 40)
# Real key presses go to the window that has the display's keyboard: no
# other window test may open a window meanwhile.
set_tests_properties(PartieAuClavier.UnePartieEntiereConstruiteTireeEtRepondueAuClavier PROPERTIES RUN_SERIAL TRUE)
# The tests that read the screen's pixels back from the X server, or type on
# the display's keyboard: a window of another test opened on the same
# display could cover what they read, or take their keys.
foreach(essai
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
    SuiviPartie.LaBoiteDUnePartieMachineEstAssezLargePourSonTitre)
  set_tests_properties(${essai} PROPERTIES RUN_SERIAL TRUE)
endforeach()
# A start held up by the box that announces a large profile, or a help window
# that never shows, fails here rather than waiting for ctest's default.
set_tests_properties(DemarrageGrosProfil.UneBoiteDitQueLeProfilEstLuAvantQueLaFenetreNApparaisse
                     SortieErreurGtk.LeDemarrageEtLAideAvecSesOngletsNeFontRienDireAGtk
                     PROPERTIES TIMEOUT 60)
