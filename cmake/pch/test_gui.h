// Precompiled header of the windows' test programs.
#pragma once

#include "gui.h"

#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
