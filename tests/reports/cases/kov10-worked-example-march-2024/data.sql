INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', '0', ' ', '             -1500');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', '1', ' ', '               200');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', '5', '1', '                50');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', 'C', '1', '                50');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', 'D', ' ', '               200');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, '118004070', 'N', ' ', '             -1650');
INSERT INTO TriaBalance (ProcessDate_T, ChartCd_T, RecType_T, DrCr_T, Amount_T) VALUES (2024031, 'TTTTTTT', 'T', 'T', '                 0');
