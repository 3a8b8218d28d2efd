# Card pictures drawn by tools/make_cards under the offscreen platform:
# cards/medium/Mnn.bmp, cards/small/Snn.bmp and cards/backs/Bn.bmp beside the program.
if(QUORV_APP AND Qt6_FOUND)
  add_executable(make_cards tools/make_cards.cpp)
  target_link_libraries(make_cards PRIVATE Qt6::Gui)
  set_target_properties(make_cards PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(QUORV_CARDS_STAMP ${CMAKE_BINARY_DIR}/cards.stamp)
  add_custom_command(
    OUTPUT ${QUORV_CARDS_STAMP}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_cards>
            ${QUORV_RUNTIME_DIR}/cards
    COMMAND ${CMAKE_COMMAND} -E touch ${QUORV_CARDS_STAMP}
    DEPENDS make_cards
    COMMENT "Drawing the card pictures"
    VERBATIM)
  add_custom_target(quorv_cards ALL DEPENDS ${QUORV_CARDS_STAMP})
  add_dependencies(quorvantile quorv_cards)
  if(TARGET app_tests)
    add_dependencies(app_tests quorv_cards)
  endif()
endif()
