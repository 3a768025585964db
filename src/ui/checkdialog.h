#pragma once
// The design check of the result on show: the speeds as the tooth numbers
// really give them, highlighted where they leave the limit, and below them the
// gears at risk of undercut and the groups of too wide a range.

#include "calc/designcheck.h"

#include <QDialog>

namespace mirtal {

class TCheckDialog : public QDialog {
    Q_OBJECT

public:
    TCheckDialog(const DesignCheck& check, QWidget* owner);
};

}  // namespace mirtal
