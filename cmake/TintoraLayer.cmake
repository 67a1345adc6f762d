# One static library per source folder, holding every .cpp/.h in it.
# Widget layers share one precompiled Qt header to keep builds on two cores short.
function(tintora_add_layer name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC ${ARGN})
  if(NOT name STREQUAL "tintora_platform")
    target_precompile_headers(${name} REUSE_FROM tintora_platform)
  endif()
endfunction()
