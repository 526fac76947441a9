# The translation catalogues: each resources/lang/<name>.ts is compiled by
# lrelease and built in as the Qt resource ":/Lang/<name>.qm".
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(dv_add_translations target)
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/lang/*.ts)
    set(out_dir ${CMAKE_BINARY_DIR}/generated/lang)
    set(qm_files "")
    foreach(ts ${ts_files})
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${out_dir}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
            COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the translation ${name}"
            VERBATIM)
        list(APPEND qm_files ${qm})
    endforeach()
    set(qrc ${out_dir}/lang.qrc)
    set(entries "")
    foreach(qm ${qm_files})
        get_filename_component(file ${qm} NAME)
        string(APPEND entries "    <file>${file}</file>\n")
    endforeach()
    file(WRITE ${qrc}.in "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/Lang\">\n${entries}</qresource>\n</RCC>\n")
    configure_file(${qrc}.in ${qrc} COPYONLY)
    set(cpp ${out_dir}/qrc_lang.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt6::rcc --name dv_lang -o ${cpp} ${qrc}
        DEPENDS ${qrc} ${qm_files}
        COMMENT "Building the translation resource"
        VERBATIM)
    set_source_files_properties(${cpp} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${cpp})
endfunction()
