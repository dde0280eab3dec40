# Every header of the game compiles on its own: a unit for each, holding
# nothing but that header, twice (its guard holds). The large units the
# libraries build from would hide an include a header forgot, as long as
# some file before it brought that include in.
#
# Set by the including file: QUELMOR_RACINE, QUELMOR_ENTETES_FENETRES_COEUR
# (the window headers in the core's folders).
file(GLOB quelmor_entetes_coeur RELATIVE ${QUELMOR_RACINE} CONFIGURE_DEPENDS
  ${QUELMOR_RACINE}/model/*.h ${QUELMOR_RACINE}/game/*.h ${QUELMOR_RACINE}/ai/*.h
  ${QUELMOR_RACINE}/personalities/*.h ${QUELMOR_RACINE}/i18n/*.h)
list(REMOVE_ITEM quelmor_entetes_coeur ${QUELMOR_ENTETES_FENETRES_COEUR})
file(GLOB quelmor_entetes_fenetres RELATIVE ${QUELMOR_RACINE} CONFIGURE_DEPENDS
  ${QUELMOR_RACINE}/app/*.h ${QUELMOR_RACINE}/views/*.h ${QUELMOR_RACINE}/commands/*.h
)
list(APPEND quelmor_entetes_fenetres ${QUELMOR_ENTETES_FENETRES_COEUR})

# quelmor_entetes_seules(TARGET LIBRARY HEADERS...): the units of HEADERS,
# built with what LIBRARY gives its users, and no more.
function(quelmor_entetes_seules cible bibliotheque)
  set(unites "")
  foreach(entete IN LISTS ARGN)
    set(unite ${CMAKE_CURRENT_BINARY_DIR}/entetes_seules/${entete}.cpp)
    file(CONFIGURE OUTPUT ${unite} CONTENT "#include \"${entete}\"\n#include \"${entete}\"\n" @ONLY)
    list(APPEND unites ${unite})
  endforeach()
  add_library(${cible} OBJECT ${unites})
  target_link_libraries(${cible} PRIVATE ${bibliotheque})
  # Only the compiler's reading matters: no optimiser, no large units.
  set_target_properties(${cible} PROPERTIES UNITY_BUILD OFF)
  target_compile_options(${cible} PRIVATE -O0 -g0)
endfunction()
