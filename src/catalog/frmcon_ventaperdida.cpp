#include "catalog/frmcon_ventaperdida.h"

#include "catalog/frmcon_ventaperdida_logica.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/cajafecha.h"
#include "ui/combos.h"
#include "ui/consulta.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace frmCon_VentaPerdidaLogica;

frmCon_VentaPerdida::frmCon_VentaPerdida(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmCon_VentaPerdida"));
    setWindowTitle(QStringLiteral("Consulta de Venta Perdida"));
    setAttribute(Qt::WA_DeleteOnClose);

    agencia_ = ui::control<QComboBox>(this, "IdAgencia");
    agencia_->setMinimumContentsLength(24);
    agencia_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Funciones::PrepararCombo(agencia_);
    fechaInicial_ = ui::control<ui::CajaFecha>(this, "fechaInicial");
    fechaFinal_ = ui::control<ui::CajaFecha>(this, "fechaFinal");
    auto* filtrar = ui::control<QPushButton>(this, "cFiltrar", QStringLiteral("Filtrar"));
    auto* exportar = ui::control<QPushButton>(this, "cExportar", QStringLiteral("Exportar"));
    filtrar->setAutoDefault(false);
    exportar->setAutoDefault(false);
    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), int(Titulos().size()), true);
    vsData_->setHorizontalHeaderLabels(Titulos());
    vsData_->verticalHeader()->hide();

    auto* filtro = new QGridLayout;
    filtro->addWidget(new QLabel(QStringLiteral("Seleccione Agencia:"), this), 0, 0);
    filtro->addWidget(agencia_, 0, 1);
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Inicial:"), this), 0, 2);
    filtro->addWidget(fechaInicial_, 0, 3);
    filtro->addWidget(new QLabel(QStringLiteral("Fecha Final:"), this), 0, 4);
    filtro->addWidget(fechaFinal_, 0, 5);
    filtro->addWidget(filtrar, 0, 6);
    filtro->addWidget(exportar, 0, 7);
    filtro->setColumnStretch(8, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(filtro);
    lay->addWidget(vsData_, 1);
    resize(1000, 480);

    ui::EnterAvanza(this);
    connect(filtrar, &QPushButton::clicked, this, &frmCon_VentaPerdida::Filtrar);
    connect(exportar, &QPushButton::clicked, this, &frmCon_VentaPerdida::Exportar);
}

void frmCon_VentaPerdida::showEvent(QShowEvent* event)
{
    ui::Ventana::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    Funciones::LlenarCombo(agencia_, QStringLiteral("Nombre"), QStringLiteral("IdAgencia"),
                           db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QStringLiteral("05")), true,
                           QStringLiteral("N"), QStringLiteral("Todas las Tiendas"));
    agencia_->setCurrentIndex(-1);
}

void frmCon_VentaPerdida::Filtrar()
{
    const auto inicial = fechaInicial_->fecha();
    const auto final_ = fechaFinal_->fecha();
    std::optional<qint64> agencia;
    if (agencia_->currentIndex() >= 0) agencia = Funciones::CodigoCombo(agencia_).toLongLong();
    if (const auto a = Revisar(inicial, final_, agencia)) {
        Funciones::MostrarError(a->texto);
        if (QWidget* w = findChild<QWidget*>(a->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    vsData_->setRowCount(0);
    db::RecordSet rs;
    if (!Funciones::Consultar(Sentencia(*agencia, *inicial, *final_), rs)) return;
    const QStringList& campos = Campos();
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        for (int c = 0; c < campos.size(); ++c) {
            const db::Field f = rs.field(campos[c]);
            auto* item = new QTableWidgetItem(Texto(campos[c], f));
            // Numbers go to the workbook as numbers.
            if (f.isNumeric() && !f.isNull()) item->setData(Qt::UserRole, f.toVariant());
            if (f.isNumeric()) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            vsData_->setItem(r, c, item);
        }
    }
    vsData_->resizeColumnsToContents();
}

void frmCon_VentaPerdida::Exportar()
{
    platform::Xlsx libro;
    GrillaALibro(vsData_, libro);
    // A new workbook of its own in the user's cache folder, which the spreadsheet program shows.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                            + QStringLiteral("/moravel-ventas/libros");
    QDir().mkpath(carpeta);
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("VentaPerdida-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}
