#pragma once

// The build passes in the project's version from CMakeLists.txt.
inline constexpr const char* versionString = THRONGFALL_VERSION;
