// Precompiled header of the core's test programs.
#pragma once

#include "core.h"

#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
