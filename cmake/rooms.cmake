# Rooms the compiler holds apart. A room's target lends its users one include
# path: a tree under build/rooms/ that holds links to the room's folders (or
# to single headers of another room's) and nothing else, never the source
# root, but for links to the .clang-tidy files of the folders above them: a
# header is checked under the configuration of the folders it was found in,
# and ui/'s naming rules must hold for its headers as for its sources. A target thus reaches the headers of the rooms it links, directly or
# through a room's public headers, and no others: an include of a room it
# may not call fails to compile ("No such file or directory") instead of
# waiting for a reviewer.
function(kelvra_room target)
  set(tree ${PROJECT_BINARY_DIR}/rooms/${target})
  # Links a room no longer lends are dropped (only the links: the folders
  # they lead to are the sources).
  file(GLOB_RECURSE previous LIST_DIRECTORIES true ${tree}/*)
  foreach(entry IN LISTS previous)
    if(IS_SYMLINK ${entry})
      file(REMOVE ${entry})
    endif()
  endforeach()
  foreach(path IN LISTS ARGN)
    get_filename_component(parent ${tree}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${tree}/${path} SYMBOLIC)
    get_filename_component(folder ${path} DIRECTORY)
    while(folder AND NOT IS_ABSOLUTE "${folder}")
      if(EXISTS ${PROJECT_SOURCE_DIR}/${folder}/.clang-tidy AND NOT EXISTS ${tree}/${folder}/.clang-tidy)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/.clang-tidy ${tree}/${folder}/.clang-tidy
             SYMBOLIC)
      endif()
      get_filename_component(folder ${folder} DIRECTORY)
    endwhile()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${tree})
  else()
    target_include_directories(${target} PUBLIC ${tree})
  endif()
endfunction()
