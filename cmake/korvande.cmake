# korvande_library(<folder> [<dependency folder>...])
# Builds korvande_<folder> from every .cpp below <folder>/, except the sub-folders that build
# their own library (they hold a CMakeLists.txt); a folder without sources yet produces no
# library.
set(KORVANDE_LIBRARIES "" CACHE INTERNAL "")

function(korvande_library folder)
  korvande_sources(sources "${PROJECT_SOURCE_DIR}/${folder}")
  if(NOT sources)
    return()
  endif()
  set(target korvande_${folder})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_definitions(${target} PRIVATE KORVANDE_DATA_DIR="${KORVANDE_DATA_DIR}")
  foreach(dep IN LISTS ARGN)
    if(TARGET korvande_${dep})
      target_link_libraries(${target} PUBLIC korvande_${dep})
    endif()
  endforeach()
  set(KORVANDE_LIBRARIES ${KORVANDE_LIBRARIES} ${folder} CACHE INTERNAL "")
endfunction()

# korvande_sources(<variable> <directory>): every .cpp below the directory, without the
# sub-folders that hold a CMakeLists.txt of their own.
function(korvande_sources variable directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${directory}/*.cpp")
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS "${directory}/*/CMakeLists.txt")
  foreach(list_file IN LISTS own_lists)
    get_filename_component(own_folder "${list_file}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_folder}/")
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
