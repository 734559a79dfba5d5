#pragma once
// The round light of the windows both machines of a network game take part in: green on
// the machine whose coach answers, red on the other.

#include <QLabel>
#include <QString>

namespace tolvane::ui {

inline QLabel* MakeTurnLight(const char* objectName, QWidget* parent) {
  auto* light = new QLabel(parent);
  light->setObjectName(objectName);
  light->setAccessibleName("Turn light");
  light->setFixedSize(24, 24);
  return light;
}

inline void SetTurnLight(QLabel* light, bool green) {
  // The colour first: whoever follows the property sees the light as it now stands.
  light->setStyleSheet(QString("background: %1; border-radius: 12px; border: 1px solid black;")
                           .arg(green ? "limegreen" : "red"));
  light->setProperty("green", green);
}

inline bool TurnLightGreen(const QLabel* light) { return light->property("green").toBool(); }

}  // namespace tolvane::ui
