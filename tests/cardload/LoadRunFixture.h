#pragma once
#include "EditRunFixture.h"
#include "LoadRunRows.h"
#include "cardload/KovDataWriter.h"

// The edit run's data directory (June 2026, run 1, three operators) with a logged-in user 005 who
// runs the load.
struct LoadRunFixture : EditRunFixture, LoadRunRows {
    talvern::KovDataWriter writer{state, dialogs};

    LoadRunFixture() { state.CurrentUserCode = QStringLiteral("005"); }

    // The edit form of "&Load Data", storing through the writer (or another), with Check2 as given.
    talvern::EditForm& makeLoadForm(bool check2, talvern::LoadRunWriter* through = nullptr)
    {
        talvern::EditForm& loadForm = makeForm(QStringLiteral("&Load"));
        loadForm.setLoadRunWriter(through ? through : &writer);
        control<QCheckBox>("Check2")->setChecked(check2);
        return loadForm;
    }
};
