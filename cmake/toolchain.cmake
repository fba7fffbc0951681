set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Most of the game is glue, which gains nothing from -O2 but compile time. What runs per vertex, per body or per
# widget is named FAST in its module.
set(CMAKE_CXX_FLAGS_RELEASE "-O1 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1")
set(SLIME_FAST_FLAGS -O2 -fvect-cost-model=dynamic)

add_compile_options(
  -Wall -Wextra -Werror
  -Wno-missing-field-initializers # option structs are filled by designated initializers
  -Wno-maybe-uninitialized -Wno-restrict # g++ 12 raises both inside the standard library
  -ffp-contract=off # recorded solutions must replay the same on every processor
  -pthread -fno-math-errno -ffunction-sections -fdata-sections)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
add_link_options(-Wl,--gc-sections)

if(SLIME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
endif()

# Every program under FOLDER, its subfolders' too, starts with the sanitizers' settings.
function(slime_sanitizer_defaults folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE sanitizer_defaults)
    endif()
  endforeach()
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    slime_sanitizer_defaults(${subfolder})
  endforeach()
endfunction()

find_program(SLIME_CCACHE ccache)
if(SLIME_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${SLIME_CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

find_program(SLIME_MOLD mold)
if(SLIME_MOLD)
  add_link_options(-fuse-ld=mold)
endif()
