-- One line of a system list for the price editor: the presentation, its cost without tax in the list's
-- currency, the price and minimum with tax, their margins, the pricing type and the clearance mark.
-- ERROR other than 0 carries the refusal in ERRDESC. @IDMONEDA is the list's currency as the window
-- shows it; the line is always shown in its list's own currency.
CREATE OR REPLACE FUNCTION xopgetlistasprecios_f(p_idtabla integer, p_idmoneda text DEFAULT NULL)
RETURNS TABLE ("ERROR" integer, "ERRDESC" text, "IdArticulo" text, "Descripcion" text, "Presentacion" text,
               "Costo" numeric, "Precio" numeric, "Margen" numeric, "Minimo" numeric, "Margen_Minimo" numeric,
               "Tipo" text, "Liquidacion" smallint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_usuario text := sesion_usuario();
BEGIN
    IF NOT permiso_usuario(v_usuario, 'AD02') THEN
        RETURN QUERY SELECT 1, texto_sin_permiso('AD02'), NULL::text, NULL::text, NULL::text, NULL::numeric,
            NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::text, NULL::smallint;
        RETURN;
    END IF;
    RETURN QUERY
    SELECT 0, ''::text, a.idarticulo, a.descripcion, p.presentacion, round(p.costo / coalesce(tasa_cambio(l.idmoneda), 1), 6),
           d.precio, d.margen, d.preciominimo, d.margen_minimo, d.tipo::text, d.liquidacion
      FROM listas_precios_det d
      JOIN listas_precios l ON l.idlistaprecios = d.idlistaprecios AND l.sistema = 1
      JOIN presentaciones p ON p.idpresentacion = d.idpresentacion
      JOIN articulos a ON a.idarticulo = p.idarticulo
     WHERE d.idtabla = p_idtabla;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 1, 'EL PRECIO NO EXISTE EN UNA LISTA DE SISTEMA'::text, NULL::text, NULL::text, NULL::text,
            NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::numeric, NULL::text, NULL::smallint;
    END IF;
END $$;
