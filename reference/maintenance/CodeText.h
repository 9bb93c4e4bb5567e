#pragma once
#include "core/BlankText.h"
#include "core/ColumnText.h"
