#include "orders/frmmov_pedidossel.h"

#include "base/globales.h"
#include "orders/frmmov_pedidosdata.h"
#include "shell/llamadas.h"

#include <QHeaderView>
#include <QVBoxLayout>

using frmMov_PedidosConLogica::SeriePedido;

frmMov_PedidosSel* frmMov_PedidosSel::Abrir(QWidget* origen, const Apertura& apertura)
{
    auto* w = new frmMov_PedidosSel(origen, apertura);
    ui::abrirHija(nullptr, w);
    return w;
}

frmMov_PedidosSel::frmMov_PedidosSel(QWidget* lista, const Apertura& a)
    : lista_(lista),
      lvData_(this, "lvData",
              {{QStringLiteral("SERIE"), [](const SeriePedido& s) { return s.serie; }},
               {QStringLiteral("DESCRIPCION"), [](const SeriePedido& s) { return s.descripcion; }}})
{
    setObjectName(QStringLiteral("frmMov_PedidosSel"));
    setWindowTitle(QStringLiteral("Seleccion de Serie"));
    setAttribute(Qt::WA_DeleteOnClose);
    setTag(a.tipo);
    lvData_.vista()->header()->setStretchLastSection(true);
    connect(lvData_.vista(), &ui::VistaLista::elegida, this, &frmMov_PedidosSel::Elegir);
    connect(lvData_.vista(), &ui::VistaLista::escape, this, &QWidget::close);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(lvData_.vista());
    resize(420, 260);
}

void frmMov_PedidosSel::alAbrir()
{
    CargarSeries();
    lvData_.vista()->setFocus();
}

void frmMov_PedidosSel::CargarSeries()
{
    lvData_.mostrar({});
    auto filas = frmMov_PedidosConLogica::ListarSeries(shell::Llamadas::Reales(), Sesion::gIdUsuario);
    if (!filas) return;
    lvData_.mostrar(std::move(*filas));
    lvData_.vista()->resizeColumnToContents(0);
}

void frmMov_PedidosSel::Elegir()
{
    const SeriePedido* s = lvData_.elegida();
    if (!s) return;
    const QString serie = s->serie;
    setEnabled(false);
    const std::optional<int> numero = frmMov_PedidosConLogica::TomarNumeroPedido(shell::Llamadas::Reales(), serie);
    if (!numero) {
        setEnabled(true);
        return;
    }
    // Without the list the form stands alone.
    frmMov_PedidosData::Abrir(lista_, {.serie = serie, .numero = *numero, .nuevo = true, .tipo = tag()});
    close();
}
