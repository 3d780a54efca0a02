/*
 * Gives picMain's widget the animation role; the header's overrides hide its children.
 */
#include "app/pic_main_accessible.h"

PicMainAccessible::PicMainAccessible(QWidget* picMain) : QAccessibleWidget(picMain, QAccessible::Animation) {}
