# Flags shared by every target of the tree. All object libraries get the same
# flags and definitions so that one precompiled header serves them all.
find_package(Qt6Keychain REQUIRED)

add_library(dv_deps INTERFACE)
target_link_libraries(dv_deps INTERFACE
    Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::Svg Qt6::PrintSupport Qt6::Xml
    ZLIB::ZLIB qt6keychain)
target_include_directories(dv_deps INTERFACE ${PROJECT_SOURCE_DIR})
# A switch over an enum that misses one of its values does not compile: the
# expression node types rely on it to find every switch a new type needs.
target_compile_options(dv_deps INTERFACE -Wall -Wextra -Werror=switch)


if(DV_SANITIZE)
    set(DV_SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        # Qt calls slots and callbacks through cast function pointers.
        list(APPEND DV_SAN_FLAGS -fno-sanitize=function,vptr)
    endif()
    target_compile_options(dv_deps INTERFACE ${DV_SAN_FLAGS})
    target_link_options(dv_deps INTERFACE ${DV_SAN_FLAGS})
endif()

if(DV_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "DV_FUZZ needs clang")
    endif()
    target_compile_options(dv_deps INTERFACE -fsanitize=fuzzer-no-link)
    target_link_options(dv_deps INTERFACE -fsanitize=fuzzer-no-link)
endif()

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Lets ccache reuse objects compiled against the precompiled header.
    target_compile_options(dv_deps INTERFACE -Xclang -fno-pch-timestamp)
endif()

# Precompiled header shared by every object library.
add_library(dv_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch.cpp)
target_link_libraries(dv_pch PUBLIC dv_deps)
target_precompile_headers(dv_pch PRIVATE ${PROJECT_SOURCE_DIR}/cmake/dv_pch.h)
