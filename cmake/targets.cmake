# The C++ files of a folder and its sub-folders.
function(moxten_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# moxten_library(FOLDER [USES...]): the library moxten_FOLDER. A main.cpp belongs to a program instead,
# and the window to a library of its own.
function(moxten_library folder)
    moxten_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/platform/window/[^/]*$")
    add_library(moxten_${folder} STATIC ${sources})
    target_include_directories(moxten_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(moxten_${folder} PUBLIC ${ARGN})
endfunction()

# moxten_program(NAME MAIN [USES...]): an installed program, built into bin/.
function(moxten_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    install(TARGETS ${name})
endfunction()
