# Finds Recast/Detour as installed by Debian's librecast-dev, which ships headers and libraries but no
# CMake package. Provides the imported targets RecastNavigation::Recast and RecastNavigation::Detour
# (and RecastNavigation::DetourCrowd, RecastNavigation::DetourTileCache when present).
# Headers are included by their bare names (<Recast.h>, <DetourNavMesh.h>).

find_path(RecastNavigation_INCLUDE_DIR NAMES Recast.h DetourNavMesh.h
  PATH_SUFFIXES recastnavigation)
find_library(RecastNavigation_Recast_LIBRARY NAMES Recast)
find_library(RecastNavigation_Detour_LIBRARY NAMES Detour)
find_library(RecastNavigation_DetourCrowd_LIBRARY NAMES DetourCrowd)
find_library(RecastNavigation_DetourTileCache_LIBRARY NAMES DetourTileCache)
mark_as_advanced(RecastNavigation_INCLUDE_DIR RecastNavigation_Recast_LIBRARY
  RecastNavigation_Detour_LIBRARY RecastNavigation_DetourCrowd_LIBRARY
  RecastNavigation_DetourTileCache_LIBRARY)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RecastNavigation
  REQUIRED_VARS RecastNavigation_Recast_LIBRARY RecastNavigation_Detour_LIBRARY
                RecastNavigation_INCLUDE_DIR)

if(RecastNavigation_FOUND)
  set(RecastNavigation_INCLUDE_DIRS ${RecastNavigation_INCLUDE_DIR})
  foreach(component Recast Detour DetourCrowd DetourTileCache)
    set(lib ${RecastNavigation_${component}_LIBRARY})
    if(lib AND NOT TARGET RecastNavigation::${component})
      add_library(RecastNavigation::${component} UNKNOWN IMPORTED)
      set_target_properties(RecastNavigation::${component} PROPERTIES
        IMPORTED_LOCATION "${lib}"
        INTERFACE_INCLUDE_DIRECTORIES "${RecastNavigation_INCLUDE_DIR}")
    endif()
  endforeach()
  if(TARGET RecastNavigation::DetourCrowd)
    set_property(TARGET RecastNavigation::DetourCrowd APPEND PROPERTY
      INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
  endif()
  if(TARGET RecastNavigation::DetourTileCache)
    set_property(TARGET RecastNavigation::DetourTileCache APPEND PROPERTY
      INTERFACE_LINK_LIBRARIES RecastNavigation::Detour)
  endif()
endif()
