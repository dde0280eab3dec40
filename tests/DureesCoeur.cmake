# Read by ctest when it starts (see GroupesEssais.cmake). The core tests run
# one process per suite; the longest run apart so that they can run side by
# side with the rest, and start first.
set(QUELMOR_SEULS
  IaExpert.MilleePartiesContreDesReponsesVraiesSansErreur
  SimTest.DeuxSignauxPendantLEnregistrementNeLaissentRien
  SimTest.DeuxSignauxPendantLaSauvegardeDeFinNeLaissentRien)
include(${CMAKE_CURRENT_LIST_DIR}/GroupesEssais.cmake)
if(QUELMOR_LISTE_LUE)
  set_tests_properties(${QUELMOR_SEULS} PROPERTIES COST 20)
endif()
