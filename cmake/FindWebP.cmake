# FindWebP: the WebP libraries through pkg-config, as imported targets.
#   WebP::webp       decoding and encoding of still pictures
#   WebP::webpdemux  the container reader (frames of an animated picture)
#   WebP::webpmux    the container writer (WebPAnimEncoder; the tests make animations)
# WebP_FOUND is set when all three are there.

find_package(PkgConfig QUIET REQUIRED)
pkg_check_modules(ZONEMAP_WEBP QUIET IMPORTED_TARGET GLOBAL libwebp)
pkg_check_modules(ZONEMAP_WEBPDEMUX QUIET IMPORTED_TARGET GLOBAL libwebpdemux)
pkg_check_modules(ZONEMAP_WEBPMUX QUIET IMPORTED_TARGET GLOBAL libwebpmux)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(WebP
  REQUIRED_VARS ZONEMAP_WEBP_FOUND ZONEMAP_WEBPDEMUX_FOUND ZONEMAP_WEBPMUX_FOUND
  VERSION_VAR ZONEMAP_WEBP_VERSION)

if(WebP_FOUND)
  foreach(lib webp webpdemux webpmux)
    string(TOUPPER ${lib} upper)
    if(NOT TARGET WebP::${lib})
      add_library(WebP::${lib} INTERFACE IMPORTED GLOBAL)
      target_link_libraries(WebP::${lib} INTERFACE PkgConfig::ZONEMAP_${upper})
    endif()
  endforeach()
endif()
