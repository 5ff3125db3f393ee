#pragma once
#include "ui/consulta.h"

class QLabel;
class QPlainTextEdit;
class QTreeWidget;

// The documented uses of one article presentation, read-only. The opener stays enabled.
class zUsosArticulos : public ui::VentanaConsulta {
    Q_OBJECT
public:
    zUsosArticulos(const QString& articulo, const QString& presentacion, const QString& idPresentacion);
    static zUsosArticulos* Mostrar(const QString& articulo, const QString& presentacion, const QString& idPresentacion);

protected:
    void activar() override;

private:
    void mostrarDetalle();

    QLabel* articulo_;
    QLabel* presentacion_;
    QTreeWidget* lvData_;
    QPlainTextEdit* detalle_;
};
