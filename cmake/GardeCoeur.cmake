# Guard of the split between the core and the window, run when the build is
# configured and again as a test (quelmor_coeur_sans_fenetre), so that a file
# added or changed since is caught too:
#  - every source file of the game's folders is listed in exactly one of the
#    two libraries or the help's module (the program's main aside);
#  - no core file, source or header, includes a toolkit header, a header of
#    the window's folders, or a window header living in a core folder.
# Included with the lists set, or run as a script:
#   cmake -DQUELMOR_LISTES=<file setting the lists> -P GardeCoeur.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.18)
endif()
if(QUELMOR_LISTES)
  include(${QUELMOR_LISTES})
endif()

set(quelmor_dossiers_coeur model game ai personalities i18n)
set(quelmor_dossiers_fenetre app views commands)
set(quelmor_fautes)

# Every source listed once.
set(quelmor_trouves)
foreach(dossier IN LISTS quelmor_dossiers_coeur quelmor_dossiers_fenetre)
  file(GLOB quelmor_sources ${QUELMOR_RACINE}/${dossier}/*.cpp)
  list(APPEND quelmor_trouves ${quelmor_sources})
endforeach()
# The program's own: its start, and SQLite loaded when first needed.
list(REMOVE_ITEM quelmor_trouves ${QUELMOR_RACINE}/app/main.cpp ${QUELMOR_RACINE}/app/SqliteAuBesoin.cpp)
foreach(source IN LISTS quelmor_trouves)
  set(fois 0)
  if(source IN_LIST QUELMOR_SOURCES_COEUR)
    math(EXPR fois "${fois} + 1")
  endif()
  if(source IN_LIST QUELMOR_SOURCES_FENETRES)
    math(EXPR fois "${fois} + 1")
  endif()
  if(source IN_LIST QUELMOR_SOURCES_AIDE)
    math(EXPR fois "${fois} + 1")
  endif()
  if(NOT fois EQUAL 1)
    file(RELATIVE_PATH nom ${QUELMOR_RACINE} ${source})
    list(APPEND quelmor_fautes "${nom} is listed ${fois} times, list it in the core, the window library or the help's module")
  endif()
endforeach()

# The core's headers: every header of its folders but the windows'.
set(quelmor_fichiers_coeur ${QUELMOR_SOURCES_COEUR})
foreach(dossier IN LISTS quelmor_dossiers_coeur)
  file(GLOB quelmor_entetes ${QUELMOR_RACINE}/${dossier}/*.h)
  list(APPEND quelmor_fichiers_coeur ${quelmor_entetes})
endforeach()
set(quelmor_entetes_fenetres)
foreach(entete IN LISTS QUELMOR_ENTETES_FENETRES_COEUR)
  list(REMOVE_ITEM quelmor_fichiers_coeur ${QUELMOR_RACINE}/${entete})
  get_filename_component(nom ${entete} NAME)
  list(APPEND quelmor_entetes_fenetres ${nom})
endforeach()

foreach(fichier IN LISTS quelmor_fichiers_coeur)
  if(NOT EXISTS ${fichier})
    continue()
  endif()
  file(STRINGS ${fichier} inclusions REGEX "^[ \t]*#[ \t]*include")
  file(RELATIVE_PATH nom ${QUELMOR_RACINE} ${fichier})
  foreach(ligne IN LISTS inclusions)
    set(faute OFF)
    if(ligne MATCHES "<wx/" OR ligne MATCHES "\"(app|views|commands)/")
      set(faute ON)
    elseif(ligne MATCHES "\"([^\"]*/)?([^\"/]+)\"")
      if(CMAKE_MATCH_2 IN_LIST quelmor_entetes_fenetres)
        set(faute ON)
      endif()
    endif()
    if(faute)
      string(STRIP "${ligne}" ligne)
      list(APPEND quelmor_fautes "${nom} reaches the window: ${ligne}")
    endif()
    # The catalogue sits below the game: every layer translates through it.
    if(nom MATCHES "^i18n/" AND ligne MATCHES "\"(game|ai|personalities)/")
      string(STRIP "${ligne}" ligne)
      list(APPEND quelmor_fautes "${nom} reaches up into the game: ${ligne}")
    endif()
  endforeach()
endforeach()

if(quelmor_fautes)
  list(JOIN quelmor_fautes "\n  " texte)
  message(FATAL_ERROR "The core must build without any window:\n  ${texte}")
endif()
