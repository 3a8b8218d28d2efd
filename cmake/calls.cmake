# The picture strip of calls drawn by tools/make_calls under the offscreen
# platform: calls.bmp beside the program (the bidding box and the table cut it).
if(QUORV_APP AND Qt6_FOUND)
  add_executable(make_calls tools/make_calls.cpp)
  target_link_libraries(make_calls PRIVATE Qt6::Gui)
  set_target_properties(make_calls PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
  set(QUORV_CALLS_FILE ${QUORV_RUNTIME_DIR}/calls.bmp)
  add_custom_command(
    OUTPUT ${QUORV_CALLS_FILE}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:make_calls>
            ${QUORV_CALLS_FILE}
    DEPENDS make_calls
    COMMENT "Drawing the call pictures"
    VERBATIM)
  add_custom_target(quorv_calls ALL DEPENDS ${QUORV_CALLS_FILE})
  add_dependencies(quorvantile quorv_calls)
  if(TARGET app_tests)
    add_dependencies(app_tests quorv_calls)
  endif()
endif()
