// The single-photo preview and manual rotation.

#include "app/tiltmend.h"

void Tiltmend::rotateSingle(QString filePath, int orientation)
{
    Q_UNUSED(filePath)
    Q_UNUSED(orientation)
}

void Tiltmend::on_tree_clicked(QModelIndex index)
{
    Q_UNUSED(index)
}

void Tiltmend::on_tree_activated(QModelIndex index)
{
    Q_UNUSED(index)
}

void Tiltmend::on_autorotateSingleButton_clicked() {}

void Tiltmend::on_rotateSingleClockwiseButton_clicked() {}

void Tiltmend::on_rotateSingleCounterclockwiseButton_clicked() {}

void Tiltmend::on_actionRotate_currently_selected_file_triggered() {}

void Tiltmend::loadPreview(const QString &filePath)
{
    Q_UNUSED(filePath)
}
