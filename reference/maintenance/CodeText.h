#pragma once
#include "report/BlankText.h"
#include "report/ColumnText.h"
