// MReadOnlyGeneratorDlg: the options dialog of a read-only question set. It
// has no options: it only says that the set cannot be regenerated here.
#pragma once

#include "generator/MQueryOptions.h"

class MReadOnlyGeneratorDlg : public MQueryOptions
{
    Q_OBJECT
public:
    explicit MReadOnlyGeneratorDlg(QWidget* parent = nullptr);
};
