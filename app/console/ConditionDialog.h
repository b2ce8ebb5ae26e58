#pragma once

#include "core/ConsoleProfile.h"

#include <QDialog>

#include <array>
#include <optional>

class QDialogButtonBox;
class QRadioButton;

namespace kestrova {

// Asks in which condition a game from the wishlist was bought: one of the five labels or
// none.
class ConditionDialog : public QDialog
{
    Q_OBJECT
public:
    ConditionDialog(QWidget* parent, ConsoleId id, const QString& line);

    // The slot chosen (0 to 4), or none for "No condition".
    std::optional<int> chosenSlot() const;

    QRadioButton* optNoCondition = nullptr;
    std::array<QRadioButton*, 5> optCondition{};
    QDialogButtonBox* buttons = nullptr;
};

} // namespace kestrova
