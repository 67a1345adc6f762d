# The Debian package: `cpack -G DEB` in a build folder. It holds what `cmake --install`
# installs, under /usr; Depends is worked out by dpkg-shlibdeps from the libraries the
# program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tintora)
set(CPACK_PACKAGE_VENDOR "The Tintora developers")
# The maintainer and home page are the ones the build was given (TINTORA_CONTACT,
# TINTORA_HOMEPAGE), never an address that is not the program's own.
if(TINTORA_CONTACT)
  set(CPACK_PACKAGE_CONTACT "Tintora developers <${TINTORA_CONTACT}>")
else()
  set(CPACK_PACKAGE_CONTACT "The Tintora developers")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "color picker: pick, convert and keep colors")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Tintora is a desktop color picker with nine pages of pickers (color squares, wheels,\n"
    "rings, a honeycomb, RGB boxes, a picture, web-safe colors and a CMYK mixer), a screen\n"
    "eyedropper, clipboard formats and a repository of named colors.")
if(TINTORA_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${TINTORA_HOMEPAGE}")
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
include(CPack)
