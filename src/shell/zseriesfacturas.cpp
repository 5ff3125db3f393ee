/*
 * Lets the user tick invoice series in a grid and hands the choice back through the Tag of the
 * caller's button. activar fills the grid once, ticking the series already named in the Tag; from
 * then on the grid holds the choice. The toolbar sends its keys to Accion, where only "Ok" writes
 * the Tag.
 */
#include "shell/zseriesfacturas.h"

#include "base/globales.h"
#include "shell/conexion.h"
#include "shell/consultas_comun.h"

#include <QAction>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

zSeriesFacturas::zSeriesFacturas(ui::ProtocoloConsulta protocolo) : p_(std::move(protocolo))
{
    setObjectName(QStringLiteral("zSeriesFacturas"));
    setWindowTitle(QStringLiteral("Seleccione las Series para su Reporte"));

    toolbar_ = new QToolBar(this);
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The key serves both as the action's object name and as the argument of Accion, so a key
    // changed here must be changed there too.
    const struct { const char* clave; const char* texto; const char* tip; } botones[] = {
        {"Ok", "Aceptar", "Aceptar Seleccion"},
        {"Mt", "Marcar Totods", ""},
        {"Dt", "DesmarcarTodo", ""},
        {"S", "Salir", ""},
    };
    for (const auto& b : botones) {
        QAction* a = toolbar_->addAction(QString::fromUtf8(b.texto));
        a->setObjectName(QLatin1String(b.clave));
        if (*b.tip) a->setToolTip(QString::fromUtf8(b.tip));
        const QString clave = QLatin1String(b.clave);
        // The lambda holds its own copy of the key, because it runs long after this loop has
        // ended.
        connect(a, &QAction::triggered, this, [this, clave] { Accion(clave); });
    }

    vsData_ = ui::nuevaGrid(this, QStringLiteral("vsData"), 3, false);
    vsData_->setHorizontalHeaderLabels({QString(), QStringLiteral("Serie"), QStringLiteral("Descripcion")});

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(toolbar_);
    lay->addWidget(vsData_);
    resize(460, 420);
}

zSeriesFacturas* zSeriesFacturas::Mostrar(ui::ProtocoloConsulta protocolo)
{
    // Copied first, since the next line moves the request into the window.
    QWidget* origen = protocolo.origen;
    auto* w = new zSeriesFacturas(std::move(protocolo));
    w->mostrar(origen);
    return w;
}

void zSeriesFacturas::activar()
{
    // A second activation must not refill the grid: it would add the rows again and discard ticks
    // not yet accepted. The flag is set before the query, so it stands even when the query fails.
    if (llena_) return;
    llena_ = true;
    // Splitting gives whole codes to compare: with the Tag "A,BC" the series A and BC are ticked,
    // but B is not.
    const QStringList seleccion = ui::tag(p_.botonSeleccion).split(QLatin1Char(','));
    db::RecordSet rs;
    // The query is given the session's user as well as its option.
    const auto s = db::Statement::opcion(QStringLiteral("xopGetFacturas"), QStringLiteral("B"))
                       .text(QStringLiteral("IdUsuario"), Sesion::gIdUsuario);
    if (!Funciones::Consultar(s, rs)) return;
    for (; !rs.eof(); rs.next()) {
        const int r = vsData_->rowCount();
        vsData_->insertRow(r);
        const QString serie = rs.text(QStringLiteral("Serie"));
        // Only the tick can change; the series and its description are read-only.
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        marca->setCheckState(seleccion.contains(serie) ? Qt::Checked : Qt::Unchecked);
        vsData_->setItem(r, 0, marca);
        auto* a = new QTableWidgetItem(serie);
        a->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        vsData_->setItem(r, 1, a);
        auto* b = new QTableWidgetItem(rs.text(QStringLiteral("Descripcion")));
        b->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        vsData_->setItem(r, 2, b);
    }
    vsData_->resizeColumnsToContents();
}

QString zSeriesFacturas::Seleccion() const
{
    QStringList series;
    // Relies on activar having put an item in both columns of each row; the items are used without
    // a null check.
    for (int r = 0; r < vsData_->rowCount(); ++r)
        if (vsData_->item(r, 0)->checkState() == Qt::Checked) series << vsData_->item(r, 1)->text();
    return ui::listaSeleccion(series);
}

// Carries out one toolbar key; an unknown key does nothing. "Ok" stores the selection before
// closing, while "S" closes without touching the Tag.
void zSeriesFacturas::Accion(const QString& clave)
{
    if (clave == QLatin1String("Ok")) {
        ui::setTag(p_.botonSeleccion, Seleccion());
        close();
    } else if (clave == QLatin1String("Mt") || clave == QLatin1String("Dt")) {
        // Changes the ticks in the grid only; they reach the Tag through a later "Ok".
        for (int r = 0; r < vsData_->rowCount(); ++r)
            vsData_->item(r, 0)->setCheckState(clave == QLatin1String("Mt") ? Qt::Checked : Qt::Unchecked);
    } else if (clave == QLatin1String("S")) {
        close();
    }
}
