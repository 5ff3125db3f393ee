#pragma once
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QTableWidget;
class frmMov_PedidosData;

// "Agregar articulo al pedido": the article search of an order line. Opened by the order form's
// Insert with the values "Param1" (the order kind, "B" for a back order) and "Serie"; the order form
// is its opener. Enter on a stock row (or on an article of a back order) opens the line dialog.
class frmMov_PedidosArtCon2 : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmMov_PedidosArtCon2(const shell::ArgumentosVentana& argumentos = {});

    void BuscarArticulos(QChar modo);
    void CargarExistencias();
    void RegistrarVentaPerdida();
    void AbrirLineaSinLote();
    void VerUsosArticulo();
    void VerReservas();
    void AbrirLinea();

protected:
    void alReactivar() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void activar();
    bool sinLote() const;
    QString articulo(int col) const;
    void abrirDialogo(const QVariantMap& valores);

    QPointer<frmMov_PedidosData> pedido_;
    QString param1_;
    QString serie_;
    QLineEdit* Consulta_ = nullptr;
    QTableWidget* vsArticulos_ = nullptr;
    QTableWidget* vsData_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* lDisponible_ = nullptr;
    bool mostrada_ = false;
};
