# Each top-level source folder is an OBJECT library of its own. The folders
# call each other in cycles, so all their objects go into one static library,
# dravo_core, which executables link whole (static registration of classes
# must not be dropped by the linker).
set(DV_OBJECT_LIBS "" CACHE INTERNAL "")

function(dv_add_folder folder)
    cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/${folder}/*.h
        ${PROJECT_SOURCE_DIR}/${folder}/*.qrc)
    foreach(ex ${ARG_EXCLUDE})
        list(REMOVE_ITEM srcs ${PROJECT_SOURCE_DIR}/${folder}/${ex})
    endforeach()
    set(has_cpp FALSE)
    foreach(s ${srcs})
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(NOT has_cpp)
        return()
    endif()
    set(lib dv_${folder})
    add_library(${lib} OBJECT ${srcs})
    target_link_libraries(${lib} PUBLIC dv_deps)
    target_precompile_headers(${lib} REUSE_FROM dv_pch)
    if(DV_UNITY)
        set_target_properties(${lib} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    endif()
    set(DV_OBJECT_LIBS ${DV_OBJECT_LIBS} ${lib} CACHE INTERNAL "")
endfunction()

function(dv_finish_library)
    add_library(dravo_core STATIC ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
    target_link_libraries(dravo_core PUBLIC dv_deps)
    foreach(lib ${DV_OBJECT_LIBS})
        target_sources(dravo_core PRIVATE $<TARGET_OBJECTS:${lib}>)
        add_dependencies(dravo_core ${lib})
    endforeach()
endfunction()
