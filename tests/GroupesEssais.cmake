# Read by ctest when it starts, once per test program: lists the program's
# tests and gives ctest one process per suite, and one of its own to each
# test named in QUELMOR_SEULS (those that run alone, take long or need a
# fresh program). A window test's process costs the toolkit's start, a
# second under the sanitizers; one per suite saves most of them.
#
# A suite's tests run in an order drawn from QUELMOR_GRAINE_ORDRE (1 when the
# environment does not set it): a test that passes only after another, or
# breaks the one after it, fails. The seed is printed at the top of the
# suite's output, so a failure can be run again in the same order.
#
# Set by the including file: QUELMOR_PROGRAMME, QUELMOR_REPERTOIRE (where
# the tests run), QUELMOR_ENVIRONNEMENT, QUELMOR_SEULS. Sets QUELMOR_LISTE_LUE
# when the tests were listed, so that the including file can set properties.
set(QUELMOR_LISTE_LUE FALSE)
if(NOT EXISTS "${QUELMOR_PROGRAMME}")
  add_test(${QUELMOR_NOM}_PAS_CONSTRUIT ${QUELMOR_NOM}_PAS_CONSTRUIT)
  return()
endif()
execute_process(COMMAND "${QUELMOR_PROGRAMME}" --gtest_list_tests
  WORKING_DIRECTORY "${QUELMOR_REPERTOIRE}"
  OUTPUT_VARIABLE liste ERROR_VARIABLE erreurs RESULT_VARIABLE code TIMEOUT 60)
if(NOT code EQUAL 0)
  # Listed as a test that fails with the reason, never silently empty.
  string(REPLACE "\n" " " erreurs "${erreurs}")
  add_test(${QUELMOR_NOM}_LISTE_ILLISIBLE ${CMAKE_COMMAND} -E echo "${code}: ${erreurs}")
  set_tests_properties(${QUELMOR_NOM}_LISTE_ILLISIBLE PROPERTIES WILL_FAIL TRUE)
  return()
endif()

set(graine_ordre 1)
if(DEFINED ENV{QUELMOR_GRAINE_ORDRE})
  set(graine_ordre "$ENV{QUELMOR_GRAINE_ORDRE}")
endif()
if(NOT graine_ordre MATCHES "^[1-9][0-9]?[0-9]?[0-9]?[0-9]?$")
  message(WARNING "QUELMOR_GRAINE_ORDRE=${graine_ordre} is no seed from 1 to 99999: 1 is used")
  set(graine_ordre 1)
endif()

string(REPLACE "\n" ";" lignes "${liste}")
set(suites "")
set(suite "")
foreach(ligne IN LISTS lignes)
  string(REGEX REPLACE "#.*" "" ligne "${ligne}")  # a parameter's comment
  string(STRIP "${ligne}" nom)
  if(nom STREQUAL "")
    continue()
  endif()
  if(NOT ligne MATCHES "^ ")
    string(REGEX REPLACE "\\.$" "" suite "${nom}")
    list(APPEND suites ${suite})
    set(seuls_${suite} "")
    set(reste_${suite} 0)
    continue()
  endif()
  set(essai "${suite}.${nom}")
  list(FIND QUELMOR_SEULS "${essai}" place)
  if(NOT place EQUAL -1)
    add_test(${essai} "${QUELMOR_PROGRAMME}" --gtest_filter=${essai})
    set_tests_properties(${essai} PROPERTIES WORKING_DIRECTORY "${QUELMOR_REPERTOIRE}"
      ENVIRONMENT "${QUELMOR_ENVIRONNEMENT}" SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
    list(APPEND seuls_${suite} ${essai})
  else()
    math(EXPR reste_${suite} "${reste_${suite}} + 1")
  endif()
endforeach()

foreach(suite IN LISTS suites)
  if(reste_${suite} EQUAL 0)
    continue()
  endif()
  set(filtre "${suite}.*")
  if(seuls_${suite})
    list(JOIN seuls_${suite} ":" seuls)
    set(filtre "${filtre}:-${seuls}")
  endif()
  add_test(${suite} "${QUELMOR_PROGRAMME}" --gtest_filter=${filtre} --gtest_shuffle
           --gtest_random_seed=${graine_ordre})
  set_tests_properties(${suite} PROPERTIES WORKING_DIRECTORY "${QUELMOR_REPERTOIRE}"
    ENVIRONMENT "${QUELMOR_ENVIRONNEMENT}")
endforeach()
set(QUELMOR_LISTE_LUE TRUE)
