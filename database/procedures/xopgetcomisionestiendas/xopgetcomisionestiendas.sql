-- The stores' commissions of a month and year (0 matches nothing), every column of the view in its order.
CREATE OR REPLACE FUNCTION xopgetcomisionestiendas(p_mes integer, p_ano integer)
RETURNS SETOF vwcomisiontiendas06 LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM reporte_comisiones_acceso('VR16');
    RETURN QUERY
    SELECT * FROM vwcomisiontiendas06 w WHERE w."Mes" = p_mes AND w."Año" = p_ano ORDER BY w."IdTienda", w."IdVendedor";
END $$;
