# The modules the programs load on first use (core/program_module.h): each holds one part
# with the libraries only it needs, so that the program and ori9-cli start without them.
# A module carries its own copy of the static code it uses and exports only its entry.
# They are looked for in lib/ori9-numerology beside the programs' folder, in the build as
# once installed (packaging/CMakeLists.txt).
set(ORI9_MODULE_DIR ${CMAKE_BINARY_DIR}/lib/ori9-numerology)

function(ori9_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LIBS")
    add_library(${name} MODULE ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE ${ORI9_WARNINGS})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${ORI9_MODULE_DIR})
    # The static libraries' symbols stay inside; the module binds to its own code first.
    target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,-Bsymbolic)
    if(NOT ORI9_SANITIZE AND NOT ORI9_FUZZ)
        target_link_options(${name} PRIVATE -Wl,-z,defs)
    endif()
endfunction()

ori9_add_module(ori9-server-register
    SOURCES store/pg/server_register_module.cpp
    LIBS ori9_store_pg)
ori9_add_module(ori9-pdf-writer
    SOURCES print/pdf/pdf_writer_module.cpp
    LIBS ori9_print_pdf)
