# nvyr_package(NAME ENTRY SOURCES...): a package library the framework opens
# at start-up. Packages link the framework only, never each other. The object
# library NAME_obj holds the units without the entry file, so that tests can
# link the units of several packages directly.
function(nvyr_package name entrada)
  add_library(${name}_obj OBJECT ${ARGN})
  set_target_properties(${name}_obj PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${name}_obj PRIVATE -fno-gnu-unique)
  target_link_libraries(${name}_obj PUBLIC nFramework)
  target_include_directories(${name}_obj PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  add_library(${name} MODULE ${entrada} $<TARGET_OBJECTS:${name}_obj>)
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_compile_options(${name} PRIVATE -fno-gnu-unique)
  target_link_libraries(${name} PRIVATE nFramework)
  install(TARGETS ${name} LIBRARY DESTINATION ${NVYR_INSTALL_DIR})
endfunction()
