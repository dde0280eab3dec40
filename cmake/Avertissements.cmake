# Warnings are set on the game's own targets, never on the whole build: the
# toolkit's and the test framework's headers come in as system headers and
# keep their own habits.  QUELMOR_WERROR makes them errors (./test.sh sets it).
option(QUELMOR_WERROR "Make warnings in the game's own code errors" OFF)

set(QUELMOR_AVERTISSEMENTS
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wdouble-promotion)

# Every library and program defined in the given folders.
function(quelmor_avertissements)
  foreach(dossier IN LISTS ARGN)
    get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(cible IN LISTS cibles)
      get_target_property(genre ${cible} TYPE)
      if(genre MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
        target_compile_options(${cible} PRIVATE ${QUELMOR_AVERTISSEMENTS})
        if(QUELMOR_WERROR)
          target_compile_options(${cible} PRIVATE -Werror)
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()
