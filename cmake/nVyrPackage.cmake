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

# nvyr_package_tests(NAME OBJ...): the tests of a package folder's tests/, one
# binary linking the package's units (OBJ) with nVyrCore's for the suite's
# stand-ins and the module's test fixtures; widget tests run on the offscreen
# platform through the program's own window start.
function(nvyr_package_tests name)
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${fontes} ${CMAKE_SOURCE_DIR}/framework/tests/nTesteBanco.cpp
    ${CMAKE_SOURCE_DIR}/core/tests/ui/nVyrMainUi_test.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/framework/tests ${CMAKE_SOURCE_DIR}/core/tests
    ${CMAKE_SOURCE_DIR}/core/tests/ui)
  target_link_libraries(${name} PRIVATE ${ARGN} nVyrCore_obj Qt6::Test GTest::gtest)
  target_compile_definitions(${name} PRIVATE NVYR_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
