# Spoken words, sound effects and background tunes, generated beside the program:
# wav/e, wav/f, wav/i (espeak-ng), wav/suono1..4 (sox) and mid/*.mid (make_tunes).
find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(SOX sox REQUIRED)

set(QUORV_SOUND_STAMPS ${CMAKE_BINARY_DIR}/sound)

add_custom_command(
  OUTPUT ${QUORV_SOUND_STAMPS}/words.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUORV_RUNTIME_DIR}/wav/e ${QUORV_RUNTIME_DIR}/wav/f
          ${QUORV_RUNTIME_DIR}/wav/i
  COMMAND ${CMAKE_SOURCE_DIR}/tools/make_words.sh ${CMAKE_SOURCE_DIR}/tools/sound_words.tsv
          ${QUORV_RUNTIME_DIR}/wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORV_SOUND_STAMPS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUORV_SOUND_STAMPS}/words.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_words.sh ${CMAKE_SOURCE_DIR}/tools/sound_words.tsv
  COMMENT "Speaking the words in three languages"
  VERBATIM)

add_custom_command(
  OUTPUT ${QUORV_SOUND_STAMPS}/effects.stamp
  COMMAND ${CMAKE_SOURCE_DIR}/tools/make_effects.sh ${QUORV_RUNTIME_DIR}/wav
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORV_SOUND_STAMPS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUORV_SOUND_STAMPS}/effects.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_effects.sh
  COMMENT "Making the sound effects"
  VERBATIM)

add_executable(make_tunes tools/make_tunes.cpp)
set_target_properties(make_tunes PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

add_custom_command(
  OUTPUT ${QUORV_SOUND_STAMPS}/tunes.stamp
  COMMAND make_tunes ${QUORV_RUNTIME_DIR}/mid
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORV_SOUND_STAMPS}
  COMMAND ${CMAKE_COMMAND} -E touch ${QUORV_SOUND_STAMPS}/tunes.stamp
  DEPENDS make_tunes
  COMMENT "Writing the background tunes"
  VERBATIM)

add_custom_target(quorv_sounds ALL
  DEPENDS ${QUORV_SOUND_STAMPS}/words.stamp ${QUORV_SOUND_STAMPS}/effects.stamp
          ${QUORV_SOUND_STAMPS}/tunes.stamp)

if(TARGET quorv_app)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
  target_link_libraries(quorv_app PUBLIC PkgConfig::FLUIDSYNTH)
  add_dependencies(quorvantile quorv_sounds)
endif()

# The tests read the generated files; their targets are made after this file.
function(quorv_tests_need_sounds)
  foreach(t core_tests app_tests)
    if(TARGET ${t})
      add_dependencies(${t} quorv_sounds)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL quorv_tests_need_sounds)
