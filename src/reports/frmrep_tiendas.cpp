/*
 * Asks for a month and a year and writes the store commission result to a workbook through the
 * grid of the base window. The constructor builds the controls; Excel clears the grid, builds the
 * statement from the two boxes and hands it with the column options to GuardarGrilla. On closing,
 * the window brings up the main menu if it was opened without an origin.
 */
#include "reports/frmrep_tiendas.h"

#include "base/texto.h"
#include "shell/conexion.h"
#include "shell/menuprincipal.h"
#include "ui/controles.h"
#include "ui/teclas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

frmRep_Tiendas::frmRep_Tiendas(const shell::ArgumentosVentana& argumentos) : abrirMenu_(!argumentos.origen)
{
    setObjectName(QStringLiteral("frmRep_Tiendas"));
    setWindowTitle(QStringLiteral("Reporte para comisiones de Tiendas"));
    setAttribute(Qt::WA_DeleteOnClose);

    Mes_ = ui::control<QLineEdit>(this, "Mes");
    Mes_->setMaxLength(2);
    Ano_ = ui::control<QLineEdit>(this, "Ano");
    Ano_->setMaxLength(4);
    for (auto* c : {Mes_, Ano_}) {
        ui::FiltrarSoloDigitos(c);
        ui::SeleccionarAlEntrar(c);
        c->setMaximumWidth(70);
    }
    auto* cExcel = ui::control<QPushButton>(this, "cExcel", QStringLiteral("Excel"));
    auto* cSalida = ui::control<QPushButton>(this, "cSalida", QStringLiteral("Salida"));
    cExcel->setAutoDefault(false);
    cSalida->setAutoDefault(false);
    // The grid has to be created before the grilla() calls that follow, here and in the layout.
    crearGrilla()->setVisible(true);
    grilla()->verticalHeader()->hide();

    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(QStringLiteral("MES:"), this));
    fila->addWidget(Mes_);
    fila->addSpacing(20);
    fila->addWidget(new QLabel(QStringLiteral("AÑO:"), this));
    fila->addWidget(Ano_);
    fila->addStretch();
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cExcel);
    botones->addWidget(cSalida);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(fila);
    todo->addWidget(grilla(), 1);
    todo->addLayout(botones);

    connect(cExcel, &QPushButton::clicked, this, &frmRep_Tiendas::Excel);
    connect(cSalida, &QPushButton::clicked, this, &QWidget::close);
    moverFocoConTeclas();
    resize(900, 420);
}

// Static and fed with text, so the statement can be built without a window. The conversion to int
// drops any fraction.
db::Statement frmRep_Tiendas::Sentencia(const QString& mes, const QString& ano)
{
    return db::Statement::procedure(QStringLiteral("xopGetComisionesTiendas"))
        .integer(QStringLiteral("Mes"), int(Funciones::ANumero(mes)))
        .integer(QStringLiteral("Ano"), int(Funciones::ANumero(ano)));
}

bool frmRep_Tiendas::Excel()
{
    // The grid starts again from its heading row, whatever the save comes to.
    grilla()->setRowCount(0);
    QHash<int, QString> formatos;
    // Both bounds are included: five columns, 9 to 13, get the two-decimal format.
    for (int c = 9; c <= 13; ++c) formatos.insert(c, QStringLiteral("##,##0.00"));
    reports::OpcionesGrilla o;
    o.formatos = formatos;
    o.ocultas = {1, 2};
    o.aviso = QStringLiteral("Reporte generado exitosamente");
    const bool hecho = GuardarGrilla(QStringLiteral("Reporte para Comisiones de Tiendas"), Sentencia(Mes_->text(), Ano_->text()), o);
    grilla()->resizeColumnsToContents();
    grilla()->resizeRowsToContents();
    // Must follow resizeColumnsToContents, which would overwrite the width of column 0.
    grilla()->setColumnWidth(0, 12);
    return hecho;
}

void frmRep_Tiendas::closeEvent(QCloseEvent* event)
{
    reports::VentanaReporte::closeEvent(event);
    // The zero timer runs the lambda once control is back in the event loop, after this handler
    // has returned. It must not capture this, as WA_DeleteOnClose may have destroyed the window by
    // then.
    if (abrirMenu_) QTimer::singleShot(0, [] { shell::MostrarMenuPrincipal(); });
}
