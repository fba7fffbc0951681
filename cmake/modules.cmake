# slime_module(NAME [USES modules...] [LIBRARIES targets...] [FAST files or folders...])
#
# Makes the current folder a static library. Other code sees its headers only by naming it in USES, directly or
# through another module, so an include that points up the layers, or across to another game, does not compile.
# LIBRARIES stay private to the module. FAST names the sources that are worth optimising hard.
function(slime_module name)
  cmake_parse_arguments(arg "" "" "USES;LIBRARIES;FAST" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  # The module's include root holds one link, to its own folder, at the path that includes spell.
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(RELATIVE_PATH spelt ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  cmake_path(GET spelt PARENT_PATH above)
  file(MAKE_DIRECTORY ${include_root}/${above})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${spelt} SYMBOLIC)

  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${arg_USES})
    return()
  endif()

  if(arg_FAST)
    list(JOIN arg_FAST "|" fast)
    set(fast_sources ${sources})
    list(FILTER fast_sources INCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(${fast})")
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(${fast})")
  endif()
  if(fast_sources)
    add_library(${name}_fast OBJECT ${fast_sources})
    target_include_directories(${name}_fast PRIVATE ${include_root})
    target_link_libraries(${name}_fast PRIVATE ${arg_USES} ${arg_LIBRARIES})
    slime_precompile(${name}_fast FAST)
    list(APPEND sources $<TARGET_OBJECTS:${name}_fast>)
  endif()

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LIBRARIES})
  slime_precompile(${name})
endfunction()

# slime_precompile(TARGET [FAST]): shares the precompiled header with a target. g++ cannot use one that was compiled
# at another level of optimisation, so there is one for each.
function(slime_precompile name)
  target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
  if("FAST" IN_LIST ARGN)
    target_compile_options(${name} PRIVATE ${SLIME_FAST_FLAGS})
    target_precompile_headers(${name} REUSE_FROM precompiled_fast)
  else()
    target_precompile_headers(${name} REUSE_FROM precompiled)
  endif()
endfunction()

# Adds every folder below `root` that has a CMakeLists.txt: a new game or tool needs no entry anywhere.
function(slime_add_subdirectories root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${root}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
