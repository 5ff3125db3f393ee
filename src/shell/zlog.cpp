/*
 * Lists the rows of a stored statement in a read-only grid of user, date and text. Mostrar stores
 * the statement and opens the window; activar then runs it and rebuilds the grid from the first
 * row on.
 */
#include "shell/zlog.h"

#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

zLog::zLog()
{
    setObjectName(QStringLiteral("zLog"));
    setWindowTitle(QStringLiteral(" Log de Transacciones"));
    etiqueta_ = new QLabel(this);
    etiqueta_->setObjectName(QStringLiteral("logSQL"));
    etiqueta_->hide();
    vsData_ = new QTableWidget(0, 3, this);
    vsData_->setObjectName(QStringLiteral("vsData"));
    vsData_->setHorizontalHeaderLabels({QStringLiteral("Usuario"), QStringLiteral("Fecha"), QStringLiteral("Log")});
    vsData_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vsData_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vsData_->verticalHeader()->setDefaultSectionSize(20);
    vsData_->verticalHeader()->setMinimumWidth(12);
    vsData_->horizontalHeader()->setStretchLastSection(true);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(vsData_);
    resize(720, 400);
}

// The hidden label carries the readable form of the statement, while activar runs the stored one.
void zLog::setLogSQL(const db::Statement& sentencia)
{
    logSQL_ = sentencia;
    etiqueta_->setText(sentencia.display());
}

zLog* zLog::Mostrar(QWidget* origen, const db::Statement& sentencia, const QString& caption)
{
    auto* w = new zLog;
    // Set before the window is shown, so that the first activation already has a statement to run.
    w->setLogSQL(sentencia);
    if (!caption.isEmpty()) w->setWindowTitle(caption);
    w->mostrar(origen);
    return w;
}

void zLog::activar()
{
    if (!logSQL_) return;
    // Emptied before the query: a repeated activation does not add the rows twice, and a failed
    // query leaves an empty grid.
    vsData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(*logSQL_, rs)) return;
    const QLocale c = QLocale::c();
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const db::Field fecha = rs.field(QStringLiteral("Fecha"));
        // The C locale keeps the month names in English whatever the system language, as in
        // 05-Mar-2024 14:07:09. A null date gives an empty cell.
        const QString fechaTexto = fecha.isNull() ? QString() : c.toString(fecha.toDateTime(), QStringLiteral("dd-MMM-yyyy hh:mm:ss"));
        vsData_->setItem(r, 0, new QTableWidgetItem(rs.text(QStringLiteral("IdUsuario"))));
        vsData_->setItem(r, 1, new QTableWidgetItem(fechaTexto));
        vsData_->setItem(r, 2, new QTableWidgetItem(rs.text(QStringLiteral("Log"))));
    }
    vsData_->resizeColumnsToContents();
}
