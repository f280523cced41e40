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

# korvande_forget_failed_search(<regular expression>)
# Takes out of the cache what an earlier configure's search left there for the cache entries whose
# names match: the paths it did not find (<name>-NOTFOUND) and the internal results of its checks,
# found or not. The next find_package then searches afresh, so that packages installed since a
# failed search are found.
function(korvande_forget_failed_search names)
  get_property(entries DIRECTORY "${PROJECT_SOURCE_DIR}" PROPERTY CACHE_VARIABLES)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "${names}")
      continue()
    endif()
    get_property(type CACHE "${entry}" PROPERTY TYPE)
    if(type STREQUAL "INTERNAL" OR "${${entry}}" MATCHES "-NOTFOUND$")
      unset("${entry}" CACHE)
    endif()
  endforeach()
endfunction()
