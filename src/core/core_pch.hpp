#pragma once
// Standard headers nearly every engine file uses, compiled once per target. Only the
// standard library belongs here: a project header would rebuild every file whenever it
// changes, and would hide a missing #include from the files that need it.
#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>
