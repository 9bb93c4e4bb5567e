#pragma once
#include "EditRunFixture.h"
#include "LoadRunRows.h"
#include "cardload/KovDataWriter.h"

// The edit run's data directory (June 2026, run 1, three operators) with a logged-in user 005 who
// runs the load.
struct LoadRunFixture : EditRunFixture, LoadRunRows {
    LoadRunFixture() { state.CurrentUserCode = QStringLiteral("005"); }
};
