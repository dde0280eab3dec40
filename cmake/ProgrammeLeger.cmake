# A lighter program to load: what the game defines stays inside it (no
# symbol of its own offered to the libraries, so the loader binds fewer),
# and the code and data nothing reaches are left out of the executable.
set(QUELMOR_OPTIONS_LEGER -fvisibility=hidden -fvisibility-inlines-hidden -ffunction-sections -fdata-sections)
function(quelmor_programme_leger)
  foreach(cible IN LISTS ARGN)
    target_compile_options(${cible} PRIVATE ${QUELMOR_OPTIONS_LEGER})
    get_target_property(genre ${cible} TYPE)
    if(genre STREQUAL "EXECUTABLE")
      target_link_options(${cible} PRIVATE -Wl,--gc-sections -Wl,-O1)
    endif()
  endforeach()
endfunction()
