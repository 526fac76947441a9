# The built-in fonts: the font programs under resources/fonts/ are compiled in
# as Qt resources, and the face tables that measure them are generated from
# the same files at build time (tools/gen_face_tables.py, python3-fonttools).

# A Python 3 that can import fontTools: the one CMake finds, else the system's.
find_package(Python3 COMPONENTS Interpreter)
set(_dv_py_candidates "")
if(Python3_EXECUTABLE)
    list(APPEND _dv_py_candidates ${Python3_EXECUTABLE})
endif()
list(APPEND _dv_py_candidates /usr/bin/python3)
unset(DV_FONTTOOLS_PYTHON)
foreach(py ${_dv_py_candidates})
    if(NOT DV_FONTTOOLS_PYTHON AND EXISTS ${py})
        execute_process(COMMAND ${py} -c "import fontTools"
            RESULT_VARIABLE _dv_rc OUTPUT_QUIET ERROR_QUIET)
        if(_dv_rc EQUAL 0)
            set(DV_FONTTOOLS_PYTHON ${py})
        endif()
    endif()
endforeach()
if(NOT DV_FONTTOOLS_PYTHON)
    message(FATAL_ERROR "python3 with fontTools is needed to build the face tables "
        "(Debian package python3-fonttools)")
endif()

# Table order is fixed: three families, each regular, bold, italic, bold italic.
set(DV_FACES
    "dravo-zephra-1|0|0|fonts/dravo-zephra-1-regular.otf"
    "dravo-zephra-1|1|0|fonts/dravo-zephra-1-bold.otf"
    "dravo-zephra-1|0|1|fonts/dravo-zephra-1-italic.otf"
    "dravo-zephra-1|1|1|fonts/dravo-zephra-1-bolditalic.otf"
    "Symbol Dravo|0|0|fonts/dravo-zephra-2-regular.otf"
    "Symbol Dravo|1|0|fonts/dravo-zephra-2-bold.otf"
    "Symbol Dravo|0|1|fonts/dravo-zephra-2-italic.otf"
    "Symbol Dravo|1|1|fonts/dravo-zephra-2-bolditalic.otf"
    "Arimo|0|0|fonts/Arimo-Regular.ttf"
    "Arimo|1|0|fonts/Arimo-Bold.ttf"
    "Arimo|0|1|fonts/Arimo-Italic.ttf"
    "Arimo|1|1|fonts/Arimo-BoldItalic.ttf")

function(dv_add_builtin_fonts target)
    set(res ${PROJECT_SOURCE_DIR}/resources)
    set(out ${CMAKE_BINARY_DIR}/generated/output/DvFaceTables.cpp)
    set(args "")
    set(deps ${PROJECT_SOURCE_DIR}/tools/gen_face_tables.py)
    foreach(face ${DV_FACES})
        string(REPLACE "|" ";" parts "${face}")
        list(GET parts 3 rel)
        list(APPEND args "${face}|${res}/${rel}")
        list(APPEND deps ${res}/${rel})
    endforeach()
    # The resource path of a face is ":/" + its path under resources/.
    list(TRANSFORM args REPLACE "\\|fonts/" "|:/fonts/")
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/output
        COMMAND ${DV_FONTTOOLS_PYTHON} ${PROJECT_SOURCE_DIR}/tools/gen_face_tables.py ${out} ${args}
        DEPENDS ${deps}
        COMMENT "Generating the built-in face tables"
        VERBATIM)
    set_source_files_properties(${out} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    target_sources(${target} PRIVATE ${out} ${res}/fonts.qrc)
endfunction()
