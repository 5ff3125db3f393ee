/*
 * Lists the lost sales of a store between two dates and copies the list to a workbook. alAbrir
 * fills the store combo, Filtrar hands the entries to frmCon_VentaPerdidaLogica and shows the rows
 * or the refusal, and Exportar writes what the list's model holds without reading the database
 * again. The columns are built from the titles and fields of that same namespace, so screen and
 * workbook share one definition.
 */
#include "catalog/frmcon_ventaperdida.h"

#include "catalog/frmcon_ventaperdida_logica.h"
#include "platform/abrir.h"
#include "platform/xlsx.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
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
#include <QTableView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace frmCon_VentaPerdidaLogica;

namespace {

// Titles and fields are paired by index, so Titulos() and Campos() must keep the same length and
// order. Each row needs a cell for every column, as f[n] does not check its range.
QList<ui::ColumnaFila<Fila>> columnas()
{
    QList<ui::ColumnaFila<Fila>> c;
    for (int i = 0; i < Titulos().size(); ++i) {
        // The lambdas outlive the loop, so each captures its own copy of the index.
        const size_t n = size_t(i);
        ui::ColumnaFila<Fila> col{Titulos().at(i), [n](const Fila& f) { return f[n].texto; }};
        if (Numerica(Campos().at(i))) col.alineacion = Qt::AlignRight;
        col.valor = [n](const Fila& f) { return f[n].valor; };
        c << col;
    }
    return c;
}

}  // namespace

frmCon_VentaPerdida::frmCon_VentaPerdida(const shell::ArgumentosVentana&) : vsData_(this, "vsData", columnas())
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
    vsData_.vista()->horizontalHeader()->setStretchLastSection(false);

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
    lay->addWidget(vsData_.vista(), 1);
    resize(1000, 480);

    ui::EnterAvanza(this);
    connect(filtrar, &QPushButton::clicked, this, &frmCon_VentaPerdida::Filtrar);
    connect(exportar, &QPushButton::clicked, this, &frmCon_VentaPerdida::Exportar);
}

void frmCon_VentaPerdida::alAbrir()
{
    Funciones::LlenarCombo(agencia_, QStringLiteral("Nombre"), QStringLiteral("IdAgencia"),
                           db::Statement::opcion(QStringLiteral("xopGetVentasAgencias"), QStringLiteral("05")), true,
                           QStringLiteral("N"), QStringLiteral("Todas las Tiendas"));
    // Filling may leave an entry selected. Clearing it forces a deliberate choice: until then
    // Filtrar sends no store and Revisar refuses.
    agencia_->setCurrentIndex(-1);
}

void frmCon_VentaPerdida::Filtrar()
{
    frmCon_VentaPerdidaLogica::Filtro f{fechaInicial_->fecha(), fechaFinal_->fecha(), std::nullopt};
    // Without a selection agencia stays empty and is refused, which differs from code 0, the value
    // for every store.
    if (agencia_->currentIndex() >= 0) f.agencia = Funciones::CodigoCombo(agencia_).toLongLong();
    // The qualified name is needed because the member Filtrar hides the function.
    const Consulta c = frmCon_VentaPerdidaLogica::Filtrar(shell::Llamadas::Reales(), f);
    if (c.aviso) {
        Funciones::MostrarError(c.aviso->texto);
        // Turns the control name in the refusal into its widget. The keys must match the names
        // Revisar uses; an unknown name gives a null pointer and the focus stays where it is.
        const QHash<QString, QWidget*> campos{{QStringLiteral("fechaInicial"), fechaInicial_},
                                              {QStringLiteral("fechaFinal"), fechaFinal_},
                                              {QStringLiteral("IdAgencia"), agencia_}};
        if (QWidget* w = campos.value(c.aviso->control)) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A failed read shows an empty list, while a refused entry has already returned and keeps the
    // earlier rows.
    vsData_.mostrar(c.filas.value_or(std::vector<Fila>{}));
    vsData_.vista()->ajustarColumnas();
}

void frmCon_VentaPerdida::Exportar()
{
    platform::Xlsx libro;
    ListaALibro(vsData_.modelo(), libro);
    // A new workbook of its own in the user's cache folder, which the spreadsheet program shows.
    const QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                            + QStringLiteral("/moravel-ventas/libros");
    // Creates the missing parent folders too, and does nothing if the folder is already there.
    QDir().mkpath(carpeta);
    // The milliseconds keep two exports within one second apart: 10 March 2025 at 14:05:09.007
    // gives VentaPerdida-20250310-140509-007.xlsx.
    const QString archivo = QDir(carpeta).filePath(
        QStringLiteral("VentaPerdida-%1.xlsx").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))));
    if (!libro.save(archivo)) {
        Funciones::MostrarError(libro.error());
        return;
    }
    // Set only once the file is saved, so a failed export keeps the previous path; set before
    // opening, so the path is known even when no program opens it.
    ultimoLibro_ = archivo;
    if (!platform::AbrirArchivo(archivo)) Funciones::MostrarError(QStringLiteral("No se pudo abrir el libro ") + archivo);
}
