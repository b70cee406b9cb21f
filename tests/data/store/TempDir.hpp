#pragma once

#include "tests/support/FileBytes.hpp"
#include "tests/support/TempDir.hpp"

namespace StoreTest {

using TempDir = wx_test::TempDir;
using wx_test::ReadBytes;
using wx_test::WriteBytes;
using wx_test::WriteText;

}  // namespace StoreTest
