# The shared module and the core logic (sign-in, periods, access rights, main window, audit): no widgets here.
file(GLOB talvern_core_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
add_library(talvern_core STATIC ${talvern_core_sources})
target_include_directories(talvern_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(talvern_core PUBLIC Qt6::Core talvern_db talvern_platform PkgConfig::SODIUM)
