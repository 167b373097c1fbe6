# Third-party libraries, all from Debian packages (see tools/packages.txt). Only the engine links them
# directly; the layers above reach them through the engine's headers.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(Boost REQUIRED)
find_package(TinyGLTF REQUIRED)
pkg_check_modules(THIRDPARTY REQUIRED IMPORTED_TARGET sdl2 glesv2 egl freetype2 harfbuzz openal bullet)

add_library(kelvo_thirdparty INTERFACE)
add_library(kelvo::thirdparty ALIAS kelvo_thirdparty)
target_include_directories(kelvo_thirdparty INTERFACE /usr/include/stb)
target_link_libraries(kelvo_thirdparty INTERFACE
    PkgConfig::THIRDPARTY OpenSSL::SSL OpenSSL::Crypto CURL::libcurl SQLite::SQLite3 ZLIB::ZLIB fmt::fmt pugixml::pugixml
    nlohmann_json::nlohmann_json TinyGLTF::TinyGLTF Boost::headers Threads::Threads Recast Detour DetourCrowd DetourTileCache)
